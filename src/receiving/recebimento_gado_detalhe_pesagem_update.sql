UPDATE ZELTA_PEC.PESAGEM_GADO
   SET PESO_BRUTO = :"Peso Bruto",
       PESO_LIQUIDO = :"Peso Líquido",
       TARA = :"Tara",
       BALANCEIRO = :"Balanceiro",
       QUANTIDADE_BOVINO = :"Quantidade Bovino",
       DATA_PESO_BRUTO = :"Data Peso Bruto",
       DATA_TARA = :"Data Tara",
       PLACA_CAMINHAO = :"Placa",
       UF_PLACA = :"UF Placa",
       KM_RODADO = :"Km Rodado",
       MOTORISTA = :"Motorista",
       DATA_EMBARQUE = :"Data Embarque",
       DATA_CHEGADA = :"Data Chegada",
       OBSERVACAO = :"Observação"
 WHERE ID_PESAGEM_GADO = :OLD_ID_PESAGEM_GADO
