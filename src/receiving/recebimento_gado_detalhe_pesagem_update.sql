UPDATE ZELTA_PEC.PESAGEM_GADO
   SET Peso_Bruto = :"Peso Bruto",
       Peso_Liquido = :"Peso Líquido",
       Tara = :"Tara",
       Balanceiro = :"Balanceiro",
       Quantidade_Bovino = :"Quantidade Bovino",
       Data_Peso_Bruto = :"Data Peso Bruto",
       Data_Tara = :"Data Tara",
       Placa_Caminhao = :"Placa",
       UF_Placa = :"UF Placa",
       Km_Rodado = :"Km Rodado",
       Motorista = :"Motorista",
       Data_Embarque = :"Data Embarque",
       Data_Chegada = :"Data Chegada",
       Observacao = :"Observação"
 WHERE ID_PESAGEM_GADO = :OLD_ID_PESAGEM_GADO
