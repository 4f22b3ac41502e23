INSERT INTO ZELTA_PEC.PESAGEM_GADO
  (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO, PESO_BRUTO, PESO_LIQUIDO, TARA, BALANCEIRO, QUANTIDADE_BOVINO,
   DATA_PESO_BRUTO, DATA_TARA, PLACA_CAMINHAO, UF_PLACA, KM_RODADO, MOTORISTA, DATA_EMBARQUE,
   DATA_CHEGADA, OBSERVACAO)
VALUES
  (:ID_PESAGEM_GADO, :ID_ORDEM_COMPRA_GADO, :"Peso Bruto", :"Peso Líquido", :"Tara", :"Balanceiro",
   :"Quantidade Bovino", :"Data Peso Bruto", :"Data Tara", :"Placa", :"UF Placa", :"Km Rodado",
   :"Motorista", :"Data Embarque", :"Data Chegada", :"Observação")
