INSERT INTO ZELTA_PEC.PESAGEM_GADO
  (Id_Pesagem_Gado, Id_Ordem_Compra_Gado, Peso_Bruto, Peso_Liquido, Tara, Balanceiro, Quantidade_Bovino,
   Data_Peso_Bruto, Data_Tara, Placa_Caminhao, UF_Placa, Km_Rodado, Motorista, Data_Embarque, Data_Chegada,
   Observacao)
VALUES
  (:ID_PESAGEM_GADO, :ID_ORDEM_COMPRA_GADO, :"Peso Bruto", :"Peso Líquido", :"Tara", :"Balanceiro", :"Quantidade Bovino",
   :"Data Peso Bruto", :"Data Tara", :"Placa", :"UF Placa", :"Km Rodado", :"Motorista", :"Data Embarque", :"Data Chegada",
   :"Observação")
